#pragma once
// Every template path the code opens by name, so that `tidecrest-data validate` can tell which have no file
// yet. Add a constant where the code names it and list it in TemplatePaths.cpp.
#include <string>
#include <vector>

const std::vector<std::string>& knownTemplatePaths();
