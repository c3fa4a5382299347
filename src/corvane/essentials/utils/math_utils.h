#pragma once

namespace Corvane::MathUtils {

/// Euclid's algorithm on the numbers as they are, so a negative one can give a negative result.
int GCD(int a, int b);

/// A fresh draw from 0 to 1, both included.
float RandomPercentage();

}  // namespace Corvane::MathUtils
