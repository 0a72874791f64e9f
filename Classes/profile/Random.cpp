#include "profile/Random.h"

#include "profile/Random48.h"
#include "stage/base/Log.h"

#include <cstdlib>

namespace poker {

template <typename T>
T random(T low, T high) {
    if (high < low) {
        STAGE_LOG_ERROR_AT("Classes/profile/Random");
        return low;
    }
    const double u = static_cast<double>(poker::drawRandom48()) / 2147483648.0;
    // The span is taken in double so that a range as wide as the type cannot overflow.
    const double span = static_cast<double>(high) - static_cast<double>(low) + 1.0;
    return static_cast<T>(static_cast<long long>(low) + static_cast<long long>(u * span));
}

template int random<int>(int low, int high);

}  // namespace poker
