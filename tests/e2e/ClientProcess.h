#pragma once
// The client executable run as a child process, as a player runs it: the
// test's environment with some variables replaced, and its standard output
// and error either a file (no terminal, as in a pipe or CI) or an 80 x 24
// pseudo terminal that the test reads and types into. Each run is bounded in
// real time only to keep a broken run from hanging; a run stopped at the
// bound has the status -1.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace qxtest {

struct ClientRun {
    int status = -1;  // the exit status; -1 when it did not end by itself
    std::string output;
};

namespace ClientProcess {

// Variables set for the child; an empty value removes the variable.
using Environment = std::vector<std::pair<std::string, std::string>>;

// Standard input is empty, standard output and error go to the file.
ClientRun Run(const std::vector<std::string>& arguments, const Environment& environment,
              const std::filesystem::path& output);

// As Run; once `ready` finds what it waits for in the output so far (or
// after the bound), the child gets SIGINT, as from Ctrl-C, and is waited for.
ClientRun RunInterrupted(const std::vector<std::string>& arguments, const Environment& environment,
                         const std::filesystem::path& output,
                         const std::function<bool(const std::string& shown)>& ready);

// In a terminal (TERM=xterm): once `ready` finds what it waits for in what
// the terminal got so far (or after the bound), `keys` are typed; then the
// run is waited for.
ClientRun RunInTerminal(const std::vector<std::string>& arguments, const Environment& environment,
                        const std::function<bool(const std::string& shown)>& ready, std::string_view keys);

}  // namespace ClientProcess
}  // namespace qxtest
