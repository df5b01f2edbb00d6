rem toolkit
