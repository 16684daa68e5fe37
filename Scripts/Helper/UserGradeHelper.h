#pragma once
// PVP grades from win counts.
class UserGradeHelper {
public:
    // The first UserGrade row (table order) with minWin <= wins <= maxWin; else the last row; 0 for none.
    static int getGradeIdByWin(int wins);
};
