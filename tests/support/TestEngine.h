#pragma once

#include <gtest/gtest.h>

#include <string>

// The engine a test body runs on, for suites that run the same body on the
// embedded database and on the PostgreSQL test server (TEST_P over it).
enum class Engine { Sqlite, Postgres };

inline std::string engineName(const ::testing::TestParamInfo<Engine>& info) {
    return info.param == Engine::Sqlite ? "Sqlite" : "Postgres";
}

// The instantiation of a suite over both engines, named by engine.
#define INSTANTIATE_ON_BOTH_ENGINES(suite)                                                        \
    INSTANTIATE_TEST_SUITE_P(Engines, suite, ::testing::Values(Engine::Sqlite, Engine::Postgres), \
                             engineName)
