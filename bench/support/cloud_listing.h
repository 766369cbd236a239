/*
 * Builds an XML listing in memory by appending each farm with its models nested inside, so equal
 * counts give identical text.
 */
#pragma once

#include <string>

// A listing of AFarms farms with AModels models each, as the service writes it: about 3 MB for 1 000 x 10.
inline std::string CloudListing(int AFarms, int AModels) {
  // The root declares the i prefix that the nil attributes below need; zero farms leave it without
  // children.
  std::string text =
      "<ArrayOfFarmDto xmlns=\"http://schemas.datacontract.org/2004/07/Tovrel.Cloud\" "
      "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">";
  for (int f = 0; f < AFarms; ++f) {
    // Farm 3 gets ID 1003; its ampersand is written as an entity because a bare one would make the
    // XML malformed.
    text += "<FarmDto><Active>true</Active><CreatedBy>42</CreatedBy><CreatedOn>2021-06-01T09:30:00+13:00</CreatedOn>"
            "<EstArea>512.5</EstArea><FarmID>" + std::to_string(1000 + f) + "</FarmID><FarmName>Farm " +
            std::to_string(f) + " &amp; Sons</FarmName><GSTNumber i:nil=\"true\"/><IsReal>true</IsReal>"
            "<IsTarnwick>false</IsTarnwick><Models>";
    // Model 5 of farm 2 gets ID 205. IDs stay unique up to 100 models a farm: model 100 of farm 0
    // would repeat farm 1's first.
    for (int m = 0; m < AModels; ++m)
      text += "<ModelDto><CheckedOutDate>0001-01-01T00:00:00</CheckedOutDate><CheckedOutName>Bob Smith</CheckedOutName>"
              "<CheckedOutUser>0</CheckedOutUser><FolderName i:nil=\"true\"/><IsMonitoring>" +
              std::string(m == 0 ? "true" : "false") + "</IsMonitoring><Locked>false</Locked><ModelID>" +
              std::to_string(f * 100 + m) + "</ModelID><ModelName>Scenario " + std::to_string(m) +
              "</ModelName><ModifiedDate>2024-02-20T16:05:12.250</ModifiedDate><ModifiedName>Ann Lee</ModifiedName>"
              "<MonthCode>202402</MonthCode><StatusId>11</StatusId></ModelDto>";
    text += "</Models><PriceFileCode>3</PriceFileCode><RegionID>305</RegionID><RoleID>2</RoleID>"
            "<SubscriptionID>4</SubscriptionID><UserName>Ann Lee</UserName></FarmDto>";
  }
  return text + "</ArrayOfFarmDto>";
}
