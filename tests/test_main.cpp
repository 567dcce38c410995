// Test entry: loads the shipped clip definitions, then runs the tests.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/ClipDefinition.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (auto& err : tesk::ClipLibrary::global().loadFolder(TESK_SOURCE_DIR "/assets/clips"))
        std::fprintf(stderr, "clip definition error: %s\n", err.c_str());
    return RUN_ALL_TESTS();
}
