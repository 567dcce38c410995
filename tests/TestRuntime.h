#pragma once
// Helpers shared by the tests: a fresh runtime per test and inline clip definitions.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ClipDefinition.h"
#include "platform/MovieClip.h"
#include "platform/Runtime.h"

namespace tesk::testing {

class RuntimeTest : public ::testing::Test {
protected:
    std::unique_ptr<Runtime> rt = std::make_unique<Runtime>();
    Stage& stage() { return rt->stage(); }
    void ticks(int n) { rt->run(n); }

    // Defines a clip for this test under a name of its own.
    static std::string define(const std::string& name, const std::string& json) {
        ClipLibrary::global().addFromJson(name, json);
        return name;
    }
};

}  // namespace tesk::testing
