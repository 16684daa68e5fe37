// encrypt / decrypt: the text cipher of the game's resources and saves, on standard input and output.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "Engine/Codec/Aes.h"
#include "Engine/Codec/Json.h"
#include "Tools/ToolCommand.h"

namespace {

std::string readAll(std::istream& in) {
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A key file as the build keeps it: {"key": Base64, "iv": Base64}.
struct KeyFile {
    std::string key;
    std::string iv;
    TIDECREST_JSON_FIELDS(KeyFile, key, iv)
};

// The key pair is never echoed: messages say what is wrong with it, not what it is.
int runCipher(const ToolArgs& args, ToolIo& io, bool encrypting) {
    const char* verb = encrypting ? "encrypt" : "decrypt";
    auto key = args.option("key");
    auto iv = args.option("iv");
    // A key file keeps the pair off the command line, where other users of the machine could read it.
    if (auto file = args.option("keys")) {
        std::ifstream in(*file, std::ios::binary);
        KeyFile pair;
        auto result = in ? Engine::Json::readLenient(readAll(in), pair) : Engine::Json::ReadResult{false, "cannot be read"};
        if (!result) {
            io.err << "tidecrest-data " << verb << ": key file " << *file << ": " << result.error << "\n";
            return 1;
        }
        if (!key) key = pair.key;
        if (!iv) iv = pair.iv;
    }
    if (!key || !iv || key->empty() || iv->empty()) {
        io.err << "tidecrest-data " << verb << ": --key and --iv (Base64 texts) or --keys FILE are required\n";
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
    "encrypt", "--key K --iv IV | --keys FILE   text on standard input -> Base64 AES cipher text (key and iv in Base64)",
    {"key", "iv", "keys"}, [](const ToolArgs& args, ToolIo& io) { return runCipher(args, io, true); }};

const ToolCommandRegistration kDecrypt{
    "decrypt", "--key K --iv IV | --keys FILE   Base64 AES cipher text on standard input -> the text",
    {"key", "iv", "keys"}, [](const ToolArgs& args, ToolIo& io) { return runCipher(args, io, false); }};

}  // namespace
