#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

// Writes an object as a JSON text file; every failure only answers false.
class JsonFileWriter {
public:
    // An absent target writes nothing and answers true. The folder is made with its parents;
    // the file "<path>/<fileName>" is replaced by the JSON text and one line break.
    template <class T>
    static bool Write(const T* target, const std::string& path, const std::string& fileName) {
        if (!target) return true;
        std::string text;
        try {
            text = nlohmann::json(*target).dump();
        } catch (const nlohmann::json::exception&) {
            return false;
        }
        return WriteText(text, path, fileName);
    }

private:
    static bool WriteText(const std::string& text, const std::string& path, const std::string& fileName) {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec && !std::filesystem::is_directory(path)) return false;
        std::ofstream out(std::filesystem::path(path) / fileName, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out << text << '\n';
        out.close();
        return static_cast<bool>(out);
    }
};
