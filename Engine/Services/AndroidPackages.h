#pragma once
// Stand-in for the Android package manager as the bridge reaches it: which apps have a launch intent, and
// starting one. On Linux the installed apps are what the test or the data folder's "installed-packages.txt"
// (one package a line) says; starting one is recorded. Like the phone's bridge, starting a package that
// has no launch intent throws.
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AndroidPackages {
public:
    // getLaunchIntentForPackage: true when the package can be started.
    static bool hasLaunchIntent(const std::string& package);
    // startActivity with the package's launch intent; std::runtime_error when there is none.
    static void startLaunchIntent(const std::string& package);

    // An Android package name: two or more dot-separated parts, each a letter followed by letters, digits or '_'.
    static bool isValidPackageName(std::string_view package);

    static void setInstalled(std::vector<std::string> packages);
    static std::vector<std::string> started();
    // Back to the data folder's list, nothing started.
    static void reset();
};

}  // namespace Engine
