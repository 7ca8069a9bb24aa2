#pragma once
// The process's notification of exceptions that nothing caught: thread bodies
// run through Run(), and a terminate handler reports the exception that ends
// the process before it aborts. Listeners are called on the thread where the
// exception escaped.

#include <exception>
#include <functional>
#include <string>

namespace engine {

class UnhandledExceptions {
public:
    // Called with the exception's full text: its type, message and the stack.
    using Listener = std::function<void(const std::string& text)>;

    // The first listener also installs the terminate handler.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Tells every listener about an exception that escaped.
    static void Report(std::exception_ptr error);
    // Runs fn; an exception escaping it is reported and swallowed. True when fn completed.
    static bool Run(const std::function<void()>& fn);

    // "<type>: <message>" of an exception.
    static std::string Describe(std::exception_ptr error);
};

}  // namespace engine
