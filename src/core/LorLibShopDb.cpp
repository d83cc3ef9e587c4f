/*
 * Reads the shop database for two library checks. CheckRegionRight tests a user's region
 * permission in two steps: first that the user has any permission row, then that one of them
 * matches the region, directly or through a group. ShopParamValue reads one column of ShopParam
 * with a fallback. Both run their queries on the connection the caller passes.
 */
#include "core/LorLibShopDb.h"

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QRegularExpression>

namespace core {

bool CheckRegionRight(const QString& region, bool byGroup, const QString& userCode, const QString& regionList,
                      db::Connection& shop)
{
    if (userCode == QLatin1String("ADMIN") || regionList.isEmpty())
        return true;

    db::Query rights(&shop);
    rights.setSql(QStringLiteral("Select Bolge From UserYetkiBolge Where KulKod = :KulKod"));
    rights.setParam(QStringLiteral("KulKod"), userCode);
    rights.open();
    // A user without any permission rows is refused before the region itself is looked at.
    if (rights.isEmpty())
        return false;

    db::Query check(&shop);
    // Group rights join the user's group names to the regions of those groups; direct rights
    // compare the region itself.
    if (byGroup) {
        check.setSql(QStringLiteral(
            " Select 1 from UserYetkiBolge u inner join UserYetkiBolgeGrp g on g.Adi = u.Bolge"
            " where u.KulKod = :KulKod and u.YetkiGrubu = 'Y' and g.Bolge = :Bolge "));
    } else {
        check.setSql(QStringLiteral(
            " Select 1 from UserYetkiBolge where KulKod = :KulKod and YetkiGrubu = 'N' and Bolge = :Bolge "));
    }
    check.setParam(QStringLiteral("KulKod"), userCode);
    check.setParam(QStringLiteral("Bolge"), region);
    check.open();
    return !check.isEmpty();
}

QString ShopParamValue(const QString& column, const QString& defaultValue, db::Connection& shop)
{
    // A column name cannot be bound as a parameter, so only a plain identifier is spliced into the
    // statement. Any other name returns the empty text before the database is touched.
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!identifier.match(column).hasMatch())
        return {};
    try {
        if (!shop.isOpen())
            shop.open();
        db::Query query(&shop);
        query.setSql(QStringLiteral("Select ") + column + QStringLiteral(" From ShopParam "));
        query.open();
        const QVariant value = query.isEmpty() ? QVariant() : query.value(0);
        // With an empty default, a Null value goes on to variantToString like any other value.
        if ((!value.isValid() || value.isNull()) && !defaultValue.isEmpty())
            return defaultValue;
        return db::variantToString(value);
    } catch (...) {
        return {};
    }
}

} // namespace core
