#pragma once
// The version of the client configuration tables shipped inside the
// application: the built-in client file is "Data/Config/Client_" followed by
// it. Start-up copies it into the application settings, where the table load
// and the login road's settings check read it.

namespace ProjectApp::ConfigVOVersion {

inline constexpr const char* InternalVersion = "20220507150813";

}  // namespace ProjectApp::ConfigVOVersion
