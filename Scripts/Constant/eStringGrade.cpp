/*
 * Looks up a grade's star text in a fixed table; the returned reference lasts until the program
 * ends.
 */
#include "Scripts/Constant/eStringGrade.h"

const std::array<std::string, 8> eStringGrade::Grades = {
    "", "★", "★★", "★★★", "★★★★", "★★★★★", "★★★★★★", "★★★★★★★",
};

const std::string& eStringGrade::get(int grade) {
    // Tested while still signed: -1 cast to size_t would become a huge index.
    if (grade < 0 || grade >= static_cast<int>(Grades.size())) return Grades[0];
    return Grades[static_cast<size_t>(grade)];
}
