#pragma once
// Company rules: reading companies on the shared connection, the CRT code for CT-e, document checks,
// the one-digit company code check and the special regime in force.
#include <QString>
#include <memory>

namespace UFiliais {
class TFiliais;
class TColFiliais;
} // namespace UFiliais

namespace FilialBO {

class TFilialBO {
public:
    static TFilialBO &getInstancia();

    std::unique_ptr<UFiliais::TFiliais> RetornaFilial(const QString &pCodEmpresa);
    std::unique_ptr<UFiliais::TColFiliais> RetornaListaFiliais(const QString &pCondicao = QString(),
                                                               const QString &pOrdem = QString());
    QString RetornaCgcFilial(const QString &pCodEmpresa);
    QString retornaRegimeTributario(const QString &pCodEmpresa);
    // "1" Simples Nacional, "2" Simples Nacional over the gross-revenue sub-limit, "3" otherwise.
    QString RetornaCRTCTe(const QString &pCodEmpresa);
    bool ValidaCPFCNPJ(const UFiliais::TFiliais &pFilial);
    bool ValidaInscESt(const UFiliais::TFiliais &pFilial);
    // For one-digit company codes: shows one message per company whose code does not start with "0".
    bool ValidaQtdeDigitoFiliais();
    bool EmpresaEstaComRegimeEspecialValido(const QString &pCodEmpresa);
    bool AtualizaTokenAutoCenter(const UFiliais::TFiliais *pFilial);

private:
    TFilialBO() = default;
};

} // namespace FilialBO
