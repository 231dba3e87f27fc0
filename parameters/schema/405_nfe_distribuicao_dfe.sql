/* Documents received from the tax authority's distribution service, by company and NSU (15 digits): the
   columns the NF-e panel state reads. */
CREATE TABLE NFE_DISTRIBUICAO_DFE (
    CODEMPRESA  CHAR(2) NOT NULL,
    NSU         VARCHAR(15) NOT NULL,
    CONSTRAINT PK_NFE_DISTRIBUICAO_DFE PRIMARY KEY (CODEMPRESA, NSU)
);
