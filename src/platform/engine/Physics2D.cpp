#include "platform/engine/Physics2D.h"

namespace dg {

void Physics2D::Step(float /*dt*/) {}

}  // namespace dg
