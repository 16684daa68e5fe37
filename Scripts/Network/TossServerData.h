/*
 * Defines what is sent to and read from the sign-in server. Requests are flat records; answers are
 * wrapped in Response, whose data holds a result type, an error and a success part side by side.
 * Since both parts exist whatever the outcome, a reader must ask isSuccess() before using either.
 */
#pragma once
// Request and response records of the payments platform's sign-in server. Fields are mapped by name;
// a response read from partial JSON keeps empty values, and every nested record exists.
#include <string>
#include <vector>

#include "Engine/Codec/Json.h"

namespace Toss {

// An empty common base with no virtual functions: it marks request records but cannot be used to
// write one, since the field lists belong to the derived types.
struct Body {};

struct AccessTokenBody : Body {
    std::string authorizationCode;
    std::string referrer;
    // The member names serve as the JSON keys, so renaming a member changes the request.
    TIDECREST_JSON_FIELDS(AccessTokenBody, authorizationCode, referrer)
};

// The refresh request carries the refresh token that the token answer gave, never the authorization code.
struct RefreshTokenBody : Body {
    std::string refreshToken;
    std::string referrer;
    TIDECREST_JSON_FIELDS(RefreshTokenBody, refreshToken, referrer)
};

struct UserInfoBody : Body {
    std::string accessToken;
    TIDECREST_JSON_FIELDS(UserInfoBody, accessToken)
};

struct Success {};

struct AccessTokenSuccess : Success {
    std::string accessToken;
    std::string refreshToken;
    // Stays 0 when the answer does not carry it.
    int expiresIn = 0;
    std::string tokenType;
    std::string scope;
    TIDECREST_JSON_FIELDS(AccessTokenSuccess, accessToken, refreshToken, expiresIn, tokenType, scope)
};

struct UserInfoSuccess : Success {
    int userKey = 0;
    std::vector<std::string> agreedTerms;
    std::string name;
    std::string callingCode;
    std::string phone;
    std::string birthday;
    std::string ci;
    std::string di;
    std::string gender;
    std::string nationality;
    std::string email;
    std::string scope;
    TIDECREST_JSON_FIELDS(UserInfoSuccess, userKey, agreedTerms, name, callingCode, phone, birthday, ci, di, gender,
                          nationality, email, scope)
};

// T is the success record; the envelope around it is the same for each request.
template <class T>
struct Response {
    struct Error {
        struct Data {
            // Starts as an empty object instead of a null value, so it can be treated as an object
            // even when the answer has no error.
            Engine::Json::Value additionalProperties = Engine::Json::Value::object();
            TIDECREST_JSON_FIELDS(Data, additionalProperties)
        };
        int errorType = 0;
        std::string errorCode;
        std::string reason;
        Data data;
        std::string title;
        TIDECREST_JSON_FIELDS(Error, errorType, errorCode, reason, data, title)
    };
    struct Data {
        std::string resultType;
        Error error;
        T success;
        TIDECREST_JSON_FIELDS(Data, resultType, error, success)
    };

    Data data;
    // The comparison is exact and case-sensitive. A default-built response has an empty result
    // type and so counts as a failure, which the requester relies on when an answer cannot be
    // read.
    bool isSuccess() const { return data.resultType == "SUCCESS"; }
    TIDECREST_JSON_FIELDS(Response, data)
};

using AccessTokenResponse = Response<AccessTokenSuccess>;

// Adds a record that sits beside data in the JSON, not inside it; isSuccess() still looks only at
// data.
struct UserInfoResponse : Response<UserInfoSuccess> {
    struct DecryptedUser {
        std::string ci;
        std::string name;
        std::string phone;
        std::string gender;
        std::string nationality;
        std::string birthday;
        std::string email;
        TIDECREST_JSON_FIELDS(DecryptedUser, ci, name, phone, gender, nationality, birthday, email)
    };
    DecryptedUser decryptedUser;
    static constexpr auto fields() {
        // The inherited data is listed again by hand because this tuple is the whole mapping of
        // the derived type: without that entry the result type would stay empty and isSuccess()
        // would be false.
        return std::make_tuple(Engine::Json::field("data", &UserInfoResponse::data),
                               Engine::Json::field("decryptedUser", &UserInfoResponse::decryptedUser));
    }
};

}  // namespace Toss
