/* The installation's directory of postal codes. A code may appear on more than one row
   (several stretches of a street), so it is indexed but not a key. */
CREATE TABLE CEP (
    CEP     VARCHAR(8),
    TIPOLOC VARCHAR(20),
    RUA     VARCHAR(100),
    BAIRRO1 VARCHAR(72),
    BAIRRO2 VARCHAR(72),
    CIDADE  VARCHAR(60),
    UF      VARCHAR(2)
);

CREATE INDEX IDX_CEP_CEP ON CEP (CEP);
CREATE INDEX IDX_CEP_CIDADE ON CEP (CIDADE);
