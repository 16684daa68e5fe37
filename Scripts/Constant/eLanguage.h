#pragma once
// The app languages; a value is also the column of a string-table row. Never renumber.
enum class eLanguage : int {
    Kr = 0,
    En = 1,
    Jp = 2,
    Cn = 3,
    Tw = 4,
    Vn = 5,
    Th = 6,
    Ru = 7,
    Id = 8,
    Ni = 9,
    It = 10,
    Pt = 11,
    Tr = 12,
    Hi = 13,
    De = 14,
    My = 15,
    Es = 16,
    Fr = 17,
};

inline constexpr int kLanguageCount = 18;
