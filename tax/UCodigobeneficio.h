#pragma once
// Fiscal benefit codes (cBenef): the code of a state, product and tax situation code, and the per-state
// configuration saying for which codes one is mandatory; with their lists. Tax situation codes are kept
// without the origin digit (two digits of a CST, three of a CSOSN). Every property also reads and writes
// as RetornaName()/DefineName().
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCodigobeneficio {

// The kind of the tax situation code, stored as its ordinal.
enum TTipoCodTribBeneficio { tbCST, tbCSOSN };

class TCodigobeneficio : public Rtl::TPersistent {
    RTL_CLASS(TCodigobeneficio, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, UF)
    PARAM_PROPERTY(QString, Codprod)
    PARAM_PROPERTY(QString, Codigotributario)
    PARAM_PROPERTY(int, Tipocodtributario)
    PARAM_PROPERTY(QString, Codigobeneficio)
    // Not published, not stored: the code a replacing save looks for.
    const QString &CodigobeneficioAnt() const { return FCodigobeneficioAnt; }
    void setCodigobeneficioAnt(const QString &value) { FCodigobeneficioAnt = value; }
    QString RetornaCodigobeneficioAnt() const { return FCodigobeneficioAnt; }
    void DefineCodigobeneficioAnt(const QString &value) { FCodigobeneficioAnt = value; }

private:
    QString FCodigobeneficioAnt;
};

class TColCodigobeneficio : public Rtl::TObjectList<TCodigobeneficio> {
    RTL_CLASS(TColCodigobeneficio, Rtl::TObjectList<TCodigobeneficio>)
public:
    const std::shared_ptr<TCodigobeneficio> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TCodigobeneficio> pItem) { Add(std::move(pItem)); }
};

class TCodigobeneficio_config : public Rtl::TPersistent {
    RTL_CLASS(TCodigobeneficio_config, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, UF)
    PARAM_PROPERTY(QString, Codigotributario)
    PARAM_PROPERTY(int, Tipocodtributario)
    PARAM_PROPERTY(bool, Habilitado)
    PARAM_PROPERTY(bool, Obrigatorio)
};

class TColCodigobeneficio_config : public Rtl::TObjectList<TCodigobeneficio_config> {
    RTL_CLASS(TColCodigobeneficio_config, Rtl::TObjectList<TCodigobeneficio_config>)
public:
    const std::shared_ptr<TCodigobeneficio_config> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TCodigobeneficio_config> pItem) { Add(std::move(pItem)); }
};

// An ICMS desoneration motive and the CSTs it applies to.
class TMotivoDesoneracao : public Rtl::TPersistent {
    RTL_CLASS(TMotivoDesoneracao, Rtl::TPersistent)
public:
    PARAM_PROPERTY(int, CodigoMotivo)
    PARAM_PROPERTY(QString, DescricaoMotivo)
    PARAM_PROPERTY(QString, CodigosTributarios)
};

class TColMotivoDesoneracao : public Rtl::TObjectList<TMotivoDesoneracao> {
    RTL_CLASS(TColMotivoDesoneracao, Rtl::TObjectList<TMotivoDesoneracao>)
public:
    const std::shared_ptr<TMotivoDesoneracao> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TMotivoDesoneracao> pItem) { Add(std::move(pItem)); }
};

} // namespace UCodigobeneficio
