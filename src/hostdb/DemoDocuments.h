#pragma once

#include <QString>

namespace hostdb::demo {

class Random;

// Brazilian registry numbers and phone numbers as the host's forms write them.

// A company's CNPJ with valid check digits: "12.345.678/0001-95".
QString cnpj(Random& random);
// A person's CPF with valid check digits: "123.456.789-09".
QString cpf(Random& random);
// A landline or mobile number with its area code: "(41) 3322-1144".
QString phone(Random& random);

}  // namespace hostdb::demo
