// What the tour reservation form does for the data module around a sale's post: the manual split dialog, and
// the sales grid kept where it stood while the store visit is re-posted and the sales re-read.
#include "tour/forms/TurRezForm.h"

#include "tour/forms/TTurRezMnlKomHesForm.h"

#include "platform/ui/GridView.h"

#include <QScrollBar>

namespace tour {

void TTurRezForm::Manuel_Kom_Hazirla()
{
    mnlKomOnay_ = forms::Manuel_Kom_Hazirla(dm());
}

void TTurRezForm::keepShopGridPosition(const std::function<void()>& post)
{
    if (!ShopGrid) {
        post();
        return;
    }
    const int scrolled = ShopGrid->table()->verticalScrollBar()->value();
    post();
    ShopGrid->table()->verticalScrollBar()->setValue(scrolled);
}

} // namespace tour
