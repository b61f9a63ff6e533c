#pragma once

#include "core/Engine.h"

/// A test bench for reading a value out of nested routines. Nothing starts it by itself.
class ScTest final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<ScTest>& type);

    /// Logs the squares from 0 on, until one is over 4.
    engine::Routine Prout();

private:
    engine::Routine Truc(int number);
    engine::Routine Truc2(int number);
};
