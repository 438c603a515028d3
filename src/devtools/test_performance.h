#pragma once

#include "engine/core/enum.h"

#include <chrono>
#include <string>

namespace drevan {

/// Arithmetic micro-benchmarks of single, double and mixed precision, for comparing builds and machines.
class TestPerformance {
public:
    NESTED_ENUM(Type, None, SinF, SinD, SinDC, PowF, PowD, PowDC, Mag, SqrMag, SqrMagEx, AddF, MulF, DivF, MulRF, SqrtF,
                SqrtD, SqrtDC);

    /// Runs one benchmark under the stopwatch: "NAME 1.23[ms] RESULT".
    std::string Measure(Type type);

    // Each runs its benchmark once and returns the result, which keeps the work from being left out.
    static float SinF();
    static float SinD();
    static float SinDC();
    static float PowF();
    static float PowD();
    static float PowDC();
    static float Mag();
    static float SqrMag();
    static float SqrMagEx();
    static float AddF();
    static float MulF();
    static float DivF();
    static float MulRF();
    static float SqrtF();
    static float SqrtD();
    static float SqrtDC();

private:
    std::chrono::steady_clock::time_point _started;
    std::chrono::steady_clock::duration _elapsed{};
};

} // namespace drevan
