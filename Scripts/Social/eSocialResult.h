#pragma once
// Answers of the games-service cloud save. InternetReachable is the answer when there is NO internet.
enum class eSocialResult : int { Fail = 0, Success = 1, InternetReachable = 2, NotLogin = 3, NoCloudData = 4, Loading = 5 };
