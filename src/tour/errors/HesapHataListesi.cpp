/*
 * Defines the process-wide error list pointer, null until set.
 */
#include "tour/errors/HesapHataListesi.h"

namespace tour {

HesapHataListesi* HesapErrListForm = nullptr;

} // namespace tour
