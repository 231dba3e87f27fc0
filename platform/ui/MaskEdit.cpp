#include "platform/ui/MaskEdit.h"
#include <QLineEdit>
#include <QVariant>

namespace Ui {

namespace {
const char *const kSemLiterais = "plovantMascaraSemLiterais";

// Qt's mask characters that take input; anything else (not escaped) is a literal.
bool Entrada(QChar c)
{
    return QStringLiteral("AaNnXx90DdHhBb#").contains(c);
}
} // namespace

void DefineMascara(QLineEdit &Edit, const QString &Mascara)
{
    const QStringList campos = Mascara.split(u';');
    const QString mascara = campos.value(0);
    if (mascara.isEmpty()) {
        Edit.setInputMask(QString());
        Edit.setProperty(kSemLiterais, false);
        return;
    }
    // Delphi's "9" (optional digit) and "0" (required digit) read as Qt's "9" (required) and "0" (optional):
    // swap them so a partly typed value stays partly typed.
    QString qt;
    bool escapado = false;
    for (const QChar c : mascara) {
        if (escapado)
            qt += c, escapado = false;
        else if (c == u'\\')
            qt += c, escapado = true;
        else if (c == u'9')
            qt += u'0';
        else if (c == u'0')
            qt += u'9';
        else
            qt += c;
    }
    const QString branco = campos.value(2);
    Edit.setInputMask(qt + u';' + (branco.isEmpty() ? QStringLiteral("_") : branco.left(1)));
    Edit.setProperty(kSemLiterais, campos.size() > 1 && campos.at(1) == QLatin1String("0"));
}

QString ValorEdit(const QLineEdit &Edit)
{
    const QString mascara = Edit.inputMask().section(u';', 0, 0);
    if (mascara.isEmpty())
        return Edit.text();
    const QString blankSpec = Edit.inputMask().section(u';', 1);
    const QChar branco = blankSpec.isEmpty() ? QChar(u' ') : blankSpec.at(0);
    const bool semLiterais = Edit.property(kSemLiterais).toBool();
    const QString exibido = Edit.displayText();
    QString valor;
    int pos = 0;
    bool escapado = false;
    for (const QChar c : mascara) {
        if (!escapado && (c == u'>' || c == u'<' || c == u'!' || c == u'[' || c == u']' || c == u'{' || c == u'}'))
            continue; // case and grouping markers take no place
        if (!escapado && c == u'\\') {
            escapado = true;
            continue;
        }
        const bool literal = escapado || !Entrada(c);
        escapado = false;
        if (pos >= exibido.size())
            break;
        const QChar ch = exibido.at(pos++);
        if (literal) {
            if (!semLiterais)
                valor += ch;
        } else if (ch != branco) {
            valor += ch;
        }
    }
    return valor;
}

} // namespace Ui
