#pragma once
// Font names. The interface is built with the two Korean CJK fonts; Japanese and Thai swap in their own.
#include <string_view>

struct eFont {
    static constexpr std::string_view SpoqaHanSansKR_R = "NotoSansCJKkr-Regular";
    static constexpr std::string_view SpoqaHanSansKR_T = "NotoSansCJKkr-Thin";
    static constexpr std::string_view SpoqaHanSansJP_R = "SpoqaHanSansJP-Regular";
    static constexpr std::string_view SpoqaHanSansJP_T = "SpoqaHanSansJP-Thin";
    static constexpr std::string_view NotoSansThai_R = "NotoSansThai-Regular";
    static constexpr std::string_view NotoSansThai_T = "NotoSansThai-Thin";
};
