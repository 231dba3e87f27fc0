#pragma once
// Record objects treated generically through their published properties: the property names, one
// property read or written by name, deep copies and comparisons of objects and lists.
#include "platform/rtl/Properties.h"
#include <QString>
#include <QVariant>
#include <memory>
#include <vector>

namespace Rtl {
class TStringList;
}

namespace UClassFuncoes {

class TFuncoesPropriedades {
public:
    TFuncoesPropriedades() = delete;

    // The published properties of a class in the order generic code walks them: by the upper-cased
    // ASCII names, ascending (a name that begins another comes first).
    static std::vector<const Rtl::TPropInfo *> PropriedadesOrdenadas(const Rtl::TClassInfo &pClasse);

    // The names of that list, owned by the caller; null for an absent object or one without properties.
    static std::unique_ptr<Rtl::TStringList> RetornaListaPropriedades(const Rtl::TPersistent *pObjeto);

    // The property's value (date-times as Rtl::TDateTime, booleans as bool, enumerations as their ordinal,
    // sets as their member names between brackets); an invalid QVariant for an absent object or property,
    // or a class that does not publish its properties.
    static QVariant ValorPropriedade(const Rtl::TPersistent *pObjeto, const QString &pPropertyName);

    // Writes the value converted to the property's type; does nothing for an absent object or property,
    // a read-only property or a value that does not convert. Never raises.
    static void PreenchePropriedade(Rtl::TPersistent *pObjeto, const QString &pPropertyName, const QVariant &pValue);

    // A new object of the same class holding a deep copy: object properties and list items are new
    // objects. Null for an absent object or one whose class does not publish its properties (an object
    // property of such a class is copied as null). Errors of getters and setters pass.
    static std::shared_ptr<Rtl::TPersistent> CopiaObjeto(const Rtl::TPersistent *pObj);
    template <typename T> static std::shared_ptr<T> CopiaObjeto(const std::shared_ptr<T> &pObj)
    {
        return std::static_pointer_cast<T>(CopiaObjeto(static_cast<const Rtl::TPersistent *>(pObj.get())));
    }

    // Equal property by property (objects and list items compared the same way, in depth).
    static bool ComparaObjetos(const Rtl::TPersistent *pObj1, const Rtl::TPersistent *pObj2);

    // "[fsBold,fsUnderline]" (brackets optional); unknown names are skipped.
    static Rtl::TFontStyles StringToStyle(const QString &pString);
};

} // namespace UClassFuncoes
