#pragma once
// validate's tutorial-target check: every tag the Tutorial table names (other than "null") is carried by some
// template, or is one of the tags the game sets at run time. A tag nobody carries is an error when the screen
// that should hold it is built, and a warning naming that screen while it is still to come.
#include <filesystem>
#include <string>
#include <vector>

struct TutorialTagHolder {
    const char* tag;
    const char* what;          // the target, as a person would name it
    const char* templatePath;  // the template that holds it; empty when the screen has no path yet
    const char* setBy;         // the class that tags it at run time; empty for a tag set in a template
};

struct TutorialTagReport {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> carried;  // "<tag> (row N): <where>", one per tag found
};

class TutorialTagCheck {
public:
    // Where each tag of the table has its target.
    static const std::vector<TutorialTagHolder>& holders();
    // `templates` is the templates folder beside the data folder.
    static TutorialTagReport check(const std::filesystem::path& dataSource, const std::filesystem::path& templates);
};
