#pragma once
// Star texts of the grades: index n holds n stars, 0 none.
#include <array>
#include <string>

class eStringGrade {
public:
    static const std::array<std::string, 8> Grades;
    // The empty text outside 0..7.
    static const std::string& get(int grade);
};
