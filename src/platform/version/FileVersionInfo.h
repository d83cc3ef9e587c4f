#pragma once
// Version information of an executable file as text properties. Setting ExecutableFile reads the version
// block that our build embeds into the file (VersionBlock.h); a file without one leaves every value empty.
#include <QObject>
#include <QString>

namespace platform::version {

class FileVersionInfo : public QObject {
    Q_OBJECT
public:
    explicit FileVersionInfo(QObject* parent = nullptr);

    const QString& CompanyName() const { return companyName_; }
    const QString& FileDescription() const { return fileDescription_; }
    const QString& FileVersion() const { return fileVersion_; }     // first three parts, "5.0.1"
    const QString& FileVersion2() const { return fileVersion2_; }   // "050001"
    const QString& Build() const { return build_; }                 // fourth part, "1234"
    const QString& Build2() const { return build2_; }               // fourth part as "000"
    const QString& InternalName() const { return internalName_; }
    const QString& LegalCopyright() const { return legalCopyright_; }
    const QString& LegalTradeMarks() const { return legalTradeMarks_; }
    const QString& OriginalFilename() const { return originalFilename_; }
    const QString& ProductName() const { return productName_; }
    const QString& ProductVersion() const { return productVersion_; }
    const QString& Comments() const { return comments_; }
    const QString& ExecutableFile() const { return executableFile_; }
    // Language and code page of the translation as 8 upper-case hexadecimal digits ("041F04E6").
    const QString& CountryCode() const { return countryCode_; }

    void setCompanyName(const QString& v) { companyName_ = v; }
    void setFileDescription(const QString& v) { fileDescription_ = v; }
    void setFileVersion(const QString& v) { fileVersion_ = v; }
    void setFileVersion2(const QString& v) { fileVersion2_ = v; }
    void setBuild(const QString& v) { build_ = v; }
    void setBuild2(const QString& v) { build2_ = v; }
    void setInternalName(const QString& v) { internalName_ = v; }
    void setLegalCopyright(const QString& v) { legalCopyright_ = v; }
    void setLegalTradeMarks(const QString& v) { legalTradeMarks_ = v; }
    void setOriginalFilename(const QString& v) { originalFilename_ = v; }
    void setProductName(const QString& v) { productName_ = v; }
    void setProductVersion(const QString& v) { productVersion_ = v; }
    void setComments(const QString& v) { comments_ = v; }
    void setCountryCode(const QString& v) { countryCode_ = v; }
    // Stores the path and reads that file's values; the previous values are cleared in every case.
    void setExecutableFile(const QString& path);

private:
    void ReadVersionInfo();
    void ClearVersionInfo();

    QString companyName_;
    QString fileDescription_;
    QString fileVersion_;
    QString fileVersion2_;
    QString build_;
    QString build2_;
    QString internalName_;
    QString legalCopyright_;
    QString legalTradeMarks_;
    QString originalFilename_;
    QString productName_;
    QString productVersion_;
    QString comments_;
    QString executableFile_;
    QString countryCode_;
};

} // namespace platform::version
