/*
 * Ties component classes to the strings given here, with one RegisterComponent call for each and
 * no state of its own in this function. The strings are separate literals, so renaming a class
 * does not change the name it is registered under.
 */
#include "engine/widgets/register.h"

#include "engine/animation/animator.h"
#include "engine/animation/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/image.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"

void RegisterEngineComponents() {
    RegisterComponent<Canvas>("Canvas");
    RegisterComponent<CanvasGroup>("CanvasGroup");
    RegisterComponent<RectClip>("RectClip");
    RegisterComponent<Camera>("Camera");
    RegisterComponent<Image>("Image");
    RegisterComponent<RawImage>("RawImage");
    RegisterComponent<SpriteRenderer>("SpriteRenderer");
    RegisterComponent<ParticleSystem>("ParticleSystem");
    RegisterComponent<Text>("Text");
    RegisterComponent<TextOutline>("TextOutline");

    RegisterComponent<Button>("Button");
    RegisterComponent<Toggle>("Toggle");
    RegisterComponent<ToggleGroup>("ToggleGroup");
    RegisterComponent<Slider>("Slider");
    RegisterComponent<ScrollView>("ScrollView");

    // IgnoreLayout is a bare Component and never arranges anything. Layout and GroupLayout are not
    // registered: both leave Arrange pure virtual, so neither can be instantiated by itself.
    RegisterComponent<IgnoreLayout>("IgnoreLayout");
    RegisterComponent<GridLayout>("GridLayout");
    RegisterComponent<RowLayout>("RowLayout");
    RegisterComponent<TextFitter>("TextFitter");

    RegisterComponent<Animator>("Animator");
}
