#pragma once
// City questions of the other modules, answered on the shared connection.
#include <QString>
#include <memory>

namespace UCidades {
class TCidades;
class TColCidades;
} // namespace UCidades

namespace UCidadesBO {

class TCidadesBO {
public:
    static TCidadesBO &getInstancia();
    static TCidadesBO &get() { return getInstancia(); }

    std::unique_ptr<UCidades::TColCidades> RetornaColCidades(const QString &pEstado);
    std::unique_ptr<UCidades::TColCidades> RetornaTodasCidades();
    std::unique_ptr<UCidades::TCidades> RetornaCidade(const QString &pCodcidade);
    // "name<separator>UF"; empty for an unknown code.
    QString RetornaCidadeEstado(const QString &pCodcidade, const QString &pSeparador);
    // IBGE municipality code; empty for an unknown code.
    QString RetornaCodMunicipio(const QString &pCodcidade);
    // The city of that name: the first one of pUF when given, otherwise the last one read.
    std::unique_ptr<UCidades::TCidades> RetornaCidadePorDescricao(const QString &pDescricaoCidade, const QString &pUF);

private:
    TCidadesBO() = default;
};

} // namespace UCidadesBO
