#pragma once
// What a profile picture shows: the UserIcon and UserFrame table ids, built by the caller.
struct UIUserProfileData {
    int iconId = 0;
    int frameId = 0;
};
