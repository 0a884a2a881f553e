#include "engine/text/font.h"

#include "engine/faults.h"
#include "engine/scene/component_class.h"

// Apart from the fonts themselves, so that what shapes text without a scene needs no scene code.

void ReadField(const FieldSource& source, FontPtr& field) {
    try {
        field = Font::Load(source.data.Text());
    } catch (const AssetError& error) {
        source.data.Fail(error.what());
    }
}
