// Pending: replaced by the word reading of the repeat answer.
