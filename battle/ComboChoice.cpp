#include "battle/ComboChoice.h"

#include "core/Global.h"
#include "platform/Random.h"

namespace tesk {

// Draws again until the kind differs from the stored one, then stores it for the next call.
int ComboChoice::draw(Random& random) {
    int kind;
    do kind = static_cast<int>(random.next() * 3) + 1;
    while (kind == Global::G_COMOBO_NUMBER);
    Global::G_COMOBO_NUMBER = kind;
    return kind;
}

}  // namespace tesk
