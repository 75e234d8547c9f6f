// The pictures the game expects beside itself, with the size and storage
// that the game's picture lists ask for.
#pragma once

#include <string>
#include <vector>

namespace quendle::test {

enum class Storage { Rgb24, Palette8, Rgba32 };

struct ExpectedPicture {
    std::string file;  // relative to the pictures folder
    int width;
    int height;
    Storage storage;
};

inline std::vector<ExpectedPicture> ExpectedPictures() {
    std::vector<ExpectedPicture> list{
        {"chest0.png", 960, 70, Storage::Rgb24},     {"chest1.png", 70, 960, Storage::Rgb24},
        {"chest2.png", 1000, 70, Storage::Palette8}, {"chest3.png", 70, 1000, Storage::Palette8},
        {"chest4.png", 90, 70, Storage::Rgb24},      {"dest0.png", 200, 200, Storage::Rgb24},
        {"dest1.png", 90, 90, Storage::Rgb24},       {"dest2.png", 414, 334, Storage::Palette8},
        {"pyra0.png", 250, 167, Storage::Rgb24},     {"pyra1.png", 200, 150, Storage::Rgb24},
        {"pyra2.png", 250, 205, Storage::Rgb24},     {"pyra3.png", 250, 167, Storage::Rgb24},
        {"pyra4.png", 200, 150, Storage::Rgb24},     {"pyra5.png", 200, 150, Storage::Rgb24},
        {"main/background.png", 200, 600, Storage::Rgb24},
        {"dialog/panel.png", 128, 128, Storage::Rgb24},
        {"dialog/panel-inner.png", 128, 128, Storage::Rgb24},
        {"dialog/emblem.png", 105, 77, Storage::Rgb24},
    };
    for (const char* arrow : {"level-up", "level-down"}) {
        for (const char* face : {"-1.png", "-2.png"}) {
            list.push_back({std::string("main/") + arrow + face, 17, 13, Storage::Rgb24});
        }
    }
    for (const char* arrow : {"unsolved-up", "unsolved-down"}) {
        for (const char* face : {"-1.png", "-2.png"}) {
            list.push_back({std::string("main/") + arrow + face, 25, 25, Storage::Rgb24});
        }
    }
    // Picture buttons: two coloured faces and a grey 256-colour face.
    const std::vector<std::string> buttons = {
        "buttons/new",  "buttons/load", "buttons/restart", "buttons/next",     "buttons/undo",
        "buttons/film", "buttons/ok",   "buttons/cancel",  "buttons/options",  "buttons/info",
        "buttons/help", "buttons/exit", "buttons/language", "buttons/sound",   "buttons/music",
        "buttons/background", "dialog/flags-german", "dialog/flags-english", "buttons/hint", "buttons/collections"};
    for (const auto& b : buttons) {
        list.push_back({b + "-1.png", 50, 50, Storage::Rgb24});
        list.push_back({b + "-2.png", 50, 50, Storage::Rgb24});
        list.push_back({b + "-disabled.png", 50, 50, Storage::Palette8});
    }
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        list.push_back({"icon/quendle-" + std::to_string(size) + ".png", size, size, Storage::Rgba32});
    }
    return list;
}

// The pictures that also come drawn at twice the pixels, as "name@2x.png",
// for screens with a device pixel ratio above 1: the same storage, exactly
// double the size.
inline std::vector<ExpectedPicture> SharpPictures() {
    std::vector<ExpectedPicture> sharp;
    for (const ExpectedPicture& e : ExpectedPictures()) {
        const bool hasSharp = e.file.starts_with("buttons/") || e.file.starts_with("dialog/") ||
                              (e.file.starts_with("main/") && e.file != "main/background.png");
        if (!hasSharp) continue;
        const std::string file = e.file.substr(0, e.file.size() - 4) + "@2x.png";
        sharp.push_back({file, e.width * 2, e.height * 2, e.storage});
    }
    return sharp;
}

}  // namespace quendle::test
