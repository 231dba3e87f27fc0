/* Countries, keyed by the Central Bank's four-digit country code. */
CREATE TABLE PAISES (
    CODPAIS  VARCHAR(4) NOT NULL,
    NOMEPAIS VARCHAR(40),
    CONSTRAINT PK_PAISES PRIMARY KEY (CODPAIS)
);
