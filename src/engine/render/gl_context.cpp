/*
 * Numbers OpenGL contexts from 1 upwards, so a new one differs from those ended.
 */
#include "engine/render/gl_context.h"

namespace GlContext {
namespace {

int current = 0;
int made = 0;

}  // namespace

int Current() {
    return current;
}

int Begin() {
    current = ++made;
    return current;
}

void End() {
    current = 0;
}

}  // namespace GlContext
