/*
 * Throws the error for following an empty `Ref`.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <string>

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw std::logic_error(std::string("followed an empty handle of type ") + pointerType.name());
}
