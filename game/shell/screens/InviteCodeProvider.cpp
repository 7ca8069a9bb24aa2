/*
 * Keeps one replaceable query in a function-local static, built on first use, and runs it on each
 * read without caching the answer.
 */
#include "game/shell/screens/InviteCodeProvider.h"

#include <utility>

namespace ProjectApp::InviteCodeProvider {

namespace {

Query& Installed() {
    static Query query;
    return query;
}

}  // namespace

void Install(Query query) { Installed() = std::move(query); }

std::string GetInviteCode() {
    const Query& query = Installed();
    return query ? query() : std::string();
}

}  // namespace ProjectApp::InviteCodeProvider
