// encrypt / decrypt: the text cipher of the game's resources and saves, on standard input and output.
#include <iostream>
#include <iterator>
#include <sstream>

#include "Engine/Codec/Aes.h"
#include "Tools/ToolCommand.h"

namespace {

std::string readAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The key pair is never echoed: messages say what is wrong with it, not what it is.
int runCipher(const ToolArgs& args, ToolIo& io, bool encrypting) {
    const char* verb = encrypting ? "encrypt" : "decrypt";
    auto key = args.option("key");
    auto iv = args.option("iv");
    if (!key || !iv) {
        io.err << "tidecrest-data " << verb << ": --key and --iv are required (Base64 texts)\n";
        return 1;
    }
    std::string input = readAll(io.in);
    if (input.empty()) return 0;  // the cipher's rule: no text, no cipher text
    std::string error;
    std::string result = encrypting ? Engine::Aes::encryptText(input, *iv, *key, &error)
                                    : Engine::Aes::decryptText(input, *iv, *key, &error);
    if (result.empty()) {
        io.err << "tidecrest-data " << verb << ": failed: " << (error.empty() ? "no result" : error) << "\n";
        return 1;
    }
    io.out << result;
    if (encrypting) io.out << "\n";
    return 0;
}

const ToolCommandRegistration kEncrypt{
    "encrypt", "--key K --iv IV   text on standard input -> Base64 AES cipher text (key and iv in Base64)",
    {"key", "iv"}, [](const ToolArgs& args, ToolIo& io) { return runCipher(args, io, true); }};

const ToolCommandRegistration kDecrypt{
    "decrypt", "--key K --iv IV   Base64 AES cipher text on standard input -> the text",
    {"key", "iv"}, [](const ToolArgs& args, ToolIo& io) { return runCipher(args, io, false); }};

}  // namespace
