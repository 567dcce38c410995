// tesk-sound-gen RECIPE_DIR OUT_DIR: renders every RECIPE_DIR/<name>.recipe to OUT_DIR/<name>.wav.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Recipe.h"
#include "Synth.h"
#include "platform/sound/Wav.h"

namespace fs = std::filesystem;
using namespace tesk::soundgen;

namespace {

std::string readText(const fs::path& path) {
    std::ifstream in(path);
    if (!in) throw std::runtime_error(path.string() + ": cannot read");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// Returns 2 for wrong usage, and 1 if a recipe failed or the folders could not be used.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: tesk-sound-gen RECIPE_DIR OUT_DIR\n");
        return 2;
    }
    int failures = 0;
    try {
        fs::create_directories(argv[2]);
        for (const auto& file : fs::directory_iterator(argv[1])) {
            if (file.path().extension() != ".recipe") continue;
            // The inner try confines a failure to its own recipe: it is reported and counted, and
            // the remaining files are still rendered. Errors from creating the output folder or
            // listing the recipes reach the outer catch and end the run.
            try {
                Recipe recipe = parseRecipe(readText(file.path()), file.path().string());
                auto samples = render(recipe);
                // Checked before writeWav, so a loop that fails writes no file in this run. An
                // older .wav of that name stays as it was.
                if (recipe.loop && !loopsCleanly(samples))
                    throw std::runtime_error(file.path().string() + ": marked loop but its end jumps into its start");
                tesk::writeWav((fs::path(argv[2]) / (file.path().stem().string() + ".wav")).string(), SampleRate,
                               toPcm(samples));
            } catch (const std::exception& e) {
                std::fprintf(stderr, "tesk-sound-gen: %s\n", e.what());
                ++failures;
            }
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tesk-sound-gen: %s\n", e.what());
        return 1;
    }
    return failures == 0 ? 0 : 1;
}
