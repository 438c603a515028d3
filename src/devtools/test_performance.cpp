#include "devtools/devtools_build.h"
#if DREVAN_DEVTOOLS

#include "devtools/test_performance.h"

#include "engine/core/format.h"
#include "engine/core/math.h"

#include <cmath>

namespace drevan {
namespace {

constexpr int kSteps = 100000;

/// Sums f(x) over the steps, x growing by repeated addition in the precision of `Real`.
template <class Real, class Sum, class Term>
Sum SumOver(Real step, Term term) {
    Real x = 0;
    Sum sum = 0;
    for (int i = 0; i < kSteps; ++i) {
        sum += term(x);
        x += step;
    }
    return sum;
}

/// 10000 passes of 100 steps, the factor restarting at `start` in each.
template <class Step>
float Passes(float start, Step apply) {
    float r = 1;
    for (int pass = 0; pass < 10000; ++pass) {
        float b = start;
        for (int i = 0; i < 100; ++i) {
            r = apply(r, b);
            b += 1e-5f;
        }
    }
    return r;
}

template <class Length>
float AlongVector(Length length) {
    const Vec3 step(1, 2, 3);
    const Vec3 origin(0);
    Vec3 p(0);
    float sum = 0;
    for (int i = 0; i < kSteps; ++i) {
        sum += length(p, origin);
        p = p + step;
    }
    return sum;
}

} // namespace

std::string TestPerformance::Measure(Type type) {
    _started = std::chrono::steady_clock::now();
    float result = 0;
    switch (type) {
    case Type::SinF: result = SinF(); break;
    case Type::SinD: result = SinD(); break;
    case Type::SinDC: result = SinDC(); break;
    case Type::PowF: result = PowF(); break;
    case Type::PowD: result = PowD(); break;
    case Type::PowDC: result = PowDC(); break;
    case Type::Mag: result = Mag(); break;
    case Type::SqrMag: result = SqrMag(); break;
    case Type::SqrMagEx: result = SqrMagEx(); break;
    case Type::AddF: result = AddF(); break;
    case Type::MulF: result = MulF(); break;
    case Type::DivF: result = DivF(); break;
    case Type::MulRF: result = MulRF(); break;
    case Type::SqrtF: result = SqrtF(); break;
    case Type::SqrtD: result = SqrtD(); break;
    case Type::SqrtDC: result = SqrtDC(); break;
    default: break;
    }
    _elapsed = std::chrono::steady_clock::now() - _started;
    const float milliseconds = float(_elapsed.count()) * 1000.0f / float(std::chrono::steady_clock::period::den);
    // A value outside the enumeration shows as its number.
    return Format("{0} {1:F2}[ms] {2}", EnumName(type), milliseconds, result);
}

float TestPerformance::SinF() {
    return SumOver<float, float>(1e-5f, [](float x) { return std::sin(x); });
}

float TestPerformance::SinD() {
    return float(SumOver<double, double>(1e-5, [](double x) { return std::sin(x); }));
}

float TestPerformance::SinDC() {
    return SumOver<float, float>(1e-5f, [](float x) { return float(std::sin(double(x))); });
}

float TestPerformance::PowF() {
    return SumOver<float, float>(1e-4f, [](float x) { return std::pow(x, x); });
}

float TestPerformance::PowD() {
    return float(SumOver<double, double>(1e-4, [](double x) { return std::pow(x, x); }));
}

float TestPerformance::PowDC() {
    return SumOver<float, float>(1e-4f, [](float x) { return float(std::pow(double(x), double(x))); });
}

float TestPerformance::Mag() {
    return AlongVector([](Vec3 p, Vec3 o) { return glm::length(p - o); });
}

float TestPerformance::SqrMag() {
    return AlongVector([](Vec3 p, Vec3 o) { return glm::dot(p - o, p - o); });
}

float TestPerformance::SqrMagEx() {
    return AlongVector([](Vec3 p, Vec3 o) {
        const float dx = p.x - o.x, dy = p.y - o.y, dz = p.z - o.z;
        return dx * dx + dy * dy + dz * dz;
    });
}

float TestPerformance::AddF() {
    return Passes(-0.0005f, [](float r, float b) { return r + b; });
}

float TestPerformance::MulF() {
    return Passes(0.9995f, [](float r, float b) { return r * b; });
}

float TestPerformance::DivF() {
    return Passes(0.9995f, [](float r, float b) { return r / b; });
}

float TestPerformance::MulRF() {
    return Passes(0.9995f, [](float r, float b) { return r * (1 / b); });
}

float TestPerformance::SqrtF() {
    return SumOver<float, float>(1e-6f, [](float x) { return std::sqrt(x); });
}

float TestPerformance::SqrtD() {
    return float(SumOver<double, double>(1e-6, [](double x) { return std::sqrt(x); }));
}

float TestPerformance::SqrtDC() {
    return SumOver<float, float>(1e-6f, [](float x) { return float(std::sqrt(double(x))); });
}

} // namespace drevan

#endif
