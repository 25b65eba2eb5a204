// Pending: replaced by du::chislo.
