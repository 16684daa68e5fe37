#pragma once
// The templates beside a data folder (Content/Data -> Content/Templates), as validate and pack see them: every
// file loads (types, fields, references, placed and field templates), the string ids they set exist, and every
// template path that the code or the tables name has a file (a missing one is listed, not an error: its screen
// or actor may not be built yet).
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct TemplateCheck {
    bool found = false;                 // the templates folder exists
    std::vector<std::string> errors;    // files that do not load, unknown string ids
    std::vector<std::string> missing;   // "<path> (named by <who>)"
    std::vector<std::filesystem::path> files;  // relative to the folder, the ones that load
    int loaded = 0;
};

// `named` (--templates) wins; else Templates beside the data folder.
std::filesystem::path templatesFolder(const std::filesystem::path& dataSource, const std::optional<std::string>& named);
TemplateCheck checkTemplates(const std::filesystem::path& dataSource, const std::filesystem::path& templates);
