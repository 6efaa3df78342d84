/*
 * Writes the balance once per enabling or upateText call, so a later change shows at the next of
 * these.
 */
#include "game/level/cubes_amount_text.h"

#include <string>

#include "engine/core/game_object.h"
#include "game/level/block_currency.h"

namespace game {

void CubesAmountText::Reflect(engine::Reflection<CubesAmountText>& r) {
    r.Field("MyText", &CubesAmountText::MyText).Method("upateText", &CubesAmountText::upateText);
}

void CubesAmountText::OnEnable() { upateText(); }

void CubesAmountText::upateText() {
    // Looked up on first use and then kept.
    if (!MyText) MyText = gameObject()->GetComponent<engine::Text>();
    if (MyText) MyText->text = std::to_string(BlockCurrency::Balance());
}

ENGINE_REGISTER_COMPONENT(CubesAmountText);

}  // namespace game
