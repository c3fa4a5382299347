/*
 * Writes a whole number as plain digits into a required label, so 12500 appears as "12500".
 */
#include "general/top_bar/currency.h"

namespace Dumbwaiter {

void Currency::Describe(Fields& fields) {
    fields.Required("currencyText", currencyText);
    fields.Optional("Icon", Icon);
}

void Currency::UpdateCurrency(int currency) {
    currencyText->SetText(std::to_string(currency));
}

}  // namespace Dumbwaiter
