#include "foundation/web/BO.JSON.h"
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QRegularExpression>

namespace BO::JSON {

bool ParseValor(const QString &pTexto, QJsonValue &pValor, QString *pErro)
{
    // The document type only holds objects and arrays; a one-element array holds anything.
    QJsonParseError erro{};
    const QJsonDocument doc = QJsonDocument::fromJson('[' + pTexto.toUtf8() + ']', &erro);
    if (erro.error != QJsonParseError::NoError || !doc.isArray() || doc.array().size() != 1) {
        if (pErro)
            *pErro = erro.error != QJsonParseError::NoError ? erro.errorString()
                                                            : QStringLiteral("não contém um único valor JSON");
        return false;
    }
    pValor = doc.array().at(0);
    return true;
}

QString TextoJSON(const QJsonValue &pValor)
{
    if (pValor.isObject())
        return QString::fromUtf8(QJsonDocument(pValor.toObject()).toJson(QJsonDocument::Compact));
    if (pValor.isArray())
        return QString::fromUtf8(QJsonDocument(pValor.toArray()).toJson(QJsonDocument::Compact));
    const QByteArray texto = QJsonDocument(QJsonArray{pValor}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(texto.mid(1, texto.size() - 2));
}

namespace {

// Steps of a path: member names and array positions. False for a malformed path.
struct TPasso {
    bool Indice = false;
    QString Nome;
    qsizetype Posicao = 0;
};

bool DivideCaminho(const QString &caminho, QList<TPasso> &passos)
{
    qsizetype i = 0;
    const qsizetype n = caminho.size();
    bool esperaNome = true;
    while (i < n) {
        const QChar c = caminho[i];
        if (c == u'[') {
            const qsizetype fim = caminho.indexOf(u']', i);
            if (fim < 0)
                return false;
            bool ok = false;
            const qsizetype posicao = caminho.mid(i + 1, fim - i - 1).trimmed().toLongLong(&ok);
            if (!ok || posicao < 0)
                return false;
            passos.append({true, QString(), posicao});
            i = fim + 1;
            esperaNome = false;
        } else if (c == u'.') {
            if (esperaNome)
                return false;
            ++i;
            esperaNome = true;
        } else {
            if (!esperaNome)
                return false;
            qsizetype fim = i;
            while (fim < n && caminho[fim] != u'.' && caminho[fim] != u'[')
                ++fim;
            passos.append({false, caminho.mid(i, fim - i), 0});
            i = fim;
            esperaNome = false;
        }
    }
    return !(esperaNome && !passos.isEmpty());
}

QString TextoEscalar(const QJsonValue &v)
{
    switch (v.type()) {
    case QJsonValue::String: return v.toString();
    case QJsonValue::Bool: return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        // Integers keep every digit; other numbers their shortest exact form.
        const QVariant var = v.toVariant();
        if (var.typeId() == QMetaType::LongLong)
            return QString::number(var.toLongLong());
        return QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
    }
    default: return QString();
    }
}

// A character that the text holds neither as itself nor escaped: the mark of the integers kept as text.
QChar MarcaLivre(const QString &texto)
{
    for (char16_t c = 0xFDD0; c <= 0xFDEF; ++c) {
        const QString escapado = QStringLiteral("u%1").arg(int(c), 4, 16);
        if (!texto.contains(QChar(c)) && !texto.contains(escapado, Qt::CaseInsensitive))
            return QChar(c);
    }
    return QChar();
}

// The text with every integer literal that does not fit 64 bits turned into the string mark + position in
// `grandes`. Strings are left alone.
QString ProtegeGrandes(const QString &texto, QChar marca, QStringList &grandes)
{
    QString saida;
    saida.reserve(texto.size());
    bool emTexto = false;
    for (qsizetype i = 0; i < texto.size();) {
        const QChar c = texto.at(i);
        if (emTexto) {
            saida += c;
            if (c == u'\\' && i + 1 < texto.size())
                saida += texto.at(++i);
            else if (c == u'"')
                emTexto = false;
            ++i;
            continue;
        }
        if (c == u'"') {
            emTexto = true;
            saida += c;
            ++i;
            continue;
        }
        if (c == u'-' || (c >= u'0' && c <= u'9')) {
            qsizetype fim = i + 1;
            while (fim < texto.size() &&
                   (texto.at(fim).isLetterOrNumber() || texto.at(fim) == u'.' || texto.at(fim) == u'+' ||
                    texto.at(fim) == u'-'))
                ++fim;
            const QString numero = texto.mid(i, fim - i);
            bool cabe = false;
            numero.toLongLong(&cabe);
            static const QRegularExpression inteiro(QStringLiteral("^-?(0|[1-9][0-9]*)$"));
            if (!cabe && !marca.isNull() && inteiro.match(numero).hasMatch()) {
                saida += u'"' + QString(marca) + QString::number(grandes.size()) + u'"';
                grandes << numero;
            } else {
                saida += numero;
            }
            i = fim;
            continue;
        }
        saida += c;
        ++i;
    }
    return saida;
}

} // namespace

TJSONParserBase::TJSONParserBase(const QString &xJSON) : vMarca(MarcaLivre(xJSON))
{
    QJsonValue valor;
    if (ParseValor(ProtegeGrandes(xJSON, vMarca, vGrandes), valor))
        vObject = std::make_unique<QJsonValue>(valor);
}

// JSON text with the marked strings put back as the integers they stood for.
QString TJSONParserBase::Restaura(const QString &json) const
{
    if (vGrandes.isEmpty())
        return json;
    const QRegularExpression marcado(QStringLiteral("\"(?:%1|\\\\u%2)([0-9]+)\"")
                                         .arg(QRegularExpression::escape(QString(vMarca)))
                                         .arg(int(vMarca.unicode()), 4, 16),
                                     QRegularExpression::CaseInsensitiveOption);
    QString saida;
    qsizetype desde = 0;
    for (auto it = marcado.globalMatch(json); it.hasNext();) {
        const auto m = it.next();
        saida += json.mid(desde, m.capturedStart() - desde);
        const qsizetype n = m.captured(1).toLongLong();
        saida += n < vGrandes.size() ? vGrandes.at(n) : m.captured(0);
        desde = m.capturedEnd();
    }
    return saida + json.mid(desde);
}

TJSONParserBase::~TJSONParserBase() = default;

bool TJSONParserBase::Valido() const
{
    return vObject != nullptr;
}

QString TJSONParserBase::RetornaValor() const
{
    return vObject ? Restaura(TextoJSON(*vObject)) : QString();
}

QString TJSONParserBase::RetornaCampo(const QString &pCampo) const
{
    if (!vObject)
        return QString();
    QList<TPasso> passos;
    if (!DivideCaminho(pCampo, passos))
        return QString();
    QJsonValue atual = *vObject;
    for (const TPasso &p : passos) {
        if (p.Indice) {
            if (!atual.isArray() || p.Posicao >= atual.toArray().size())
                return QString();
            atual = atual.toArray().at(p.Posicao);
        } else {
            if (!atual.isObject() || !atual.toObject().contains(p.Nome))
                return QString();
            atual = atual.toObject().value(p.Nome);
        }
    }
    if (!vGrandes.isEmpty() && atual.isString()) {
        const QString t = atual.toString();
        bool ok = false;
        const qsizetype n = t.startsWith(vMarca) ? t.mid(1).toLongLong(&ok) : -1;
        if (ok && n >= 0 && n < vGrandes.size())
            return vGrandes.at(n);
    }
    return TextoEscalar(atual);
}

QString TJSONParserBase::RetornaObjeto(const QString &pCampo) const
{
    if (!vObject || !vObject->isObject())
        return QString();
    const QJsonObject objeto = vObject->toObject();
    const auto it = objeto.constFind(pCampo);
    return it == objeto.constEnd() ? QString() : Restaura(TextoJSON(it.value()));
}

QString TJSONParserBase::RetornaElemento(int pIndice) const
{
    if (!vObject || !vObject->isArray() || pIndice < 0 || pIndice >= vObject->toArray().size())
        return QString();
    return Restaura(TextoJSON(vObject->toArray().at(pIndice)));
}

int TJSONParserBase::TamanhoLista() const
{
    return vObject && vObject->isArray() ? static_cast<int>(vObject->toArray().size()) : 0;
}

} // namespace BO::JSON
