<?xml version="1.0" encoding="UTF-8"?>
<tileset version="1.10" tiledversion="1.10.2" name="Nemici_Livello10" tilewidth="64" tileheight="64" tilecount="8" columns="4">
 <image source="Sfondo_Livello10.png" width="256" height="64"/>
  <tile id="0" type="NavettaNemica">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.35"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1130"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="1.52"/>
    <property name="velocitaMassima" value="2.29"/>
   </properties>
  </tile>
  <tile id="1" type="CacciaVeloce">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.9"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="1510"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="3.17"/>
    <property name="velocitaMassima" value="4.45"/>
   </properties>
  </tile>
  <tile id="2" type="NavettaVentaglio">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.35"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2260"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="1.27"/>
    <property name="velocitaMassima" value="1.78"/>
   </properties>
  </tile>
  <tile id="3" type="NavettaSerpente">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="4.35"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="2640"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
    <property name="velocita" value="0.32"/>
   </properties>
  </tile>
  <tile id="4" type="ArieteKamikaze">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="2.9"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="1880"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="0"/>
    <property name="dropMax" value="3"/>
    <property name="velocita" value="5.71"/>
    <property name="velocitaMassima" value="6.99"/>
   </properties>
  </tile>
  <tile id="5" type="CorazzataPesante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="13.05"/>
    <property name="danno" value="2"/>
    <property name="puntiMorte" value="4520"/>
    <property name="puntiColpo" value="15"/>
    <property name="dropMin" value="2"/>
    <property name="dropMax" value="5"/>
    <property name="velocita" value="0.64"/>
    <property name="velocitaMassima" value="0.89"/>
   </properties>
  </tile>
  <tile id="6" type="MinaRotante">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="7.25"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="3390"/>
    <property name="puntiColpo" value="10"/>
    <property name="dropMin" value="1"/>
    <property name="dropMax" value="4"/>
   </properties>
  </tile>
  <tile id="7" type="boss_Abisso">
   <properties>
    <property name="attivo" value="si"/>
    <property name="vita" value="231"/>
    <property name="danno" value="1"/>
    <property name="puntiMorte" value="42700"/>
    <property name="puntiColpo" value="20"/>
    <property name="dropMin" value="10"/>
    <property name="dropMax" value="16"/>
    <property name="velocita" value="0.12"/>
   </properties>
  </tile>
</tileset>
